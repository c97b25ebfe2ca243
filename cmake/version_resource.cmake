# The Windows resources of a module: its version resource (the project's
# version, the product's name and the module's own description), and the
# helper that embeds any resource script.

# crew_embed_resources(<module> <kind> <rc file> <comment> [<dependencies>...])
# Compiles a resource script with the resource compiler on its own (the C++
# sources' options are no options of its) and links it into the module.
function(crew_embed_resources module kind rc comment)
  set(object "${CMAKE_CURRENT_BINARY_DIR}/${module}_${kind}.o")
  add_custom_command(OUTPUT "${object}"
    COMMAND "${CMAKE_RC_COMPILER}" -O coff -i "${rc}" -o "${object}"
    DEPENDS "${rc}" ${ARGN}
    COMMENT "${comment}")
  add_custom_target(${module}_${kind} DEPENDS "${object}")
  add_dependencies(${module} ${module}_${kind})
  target_link_libraries(${module} PRIVATE "${object}")
  set_property(TARGET ${module} APPEND PROPERTY LINK_DEPENDS "${object}")
endfunction()

set(CREW_PRODUCT_NAME "Pelkin crew for the 737NG")
set(CREW_DESCRIPTION_Orvanta "Pelkin crew for the 737NG, button edition")
set(CREW_DESCRIPTION_Orvelle "Pelkin crew for the 737NG, voice edition")
set(CREW_DESCRIPTION_Bayvo "Pelkin marshaller gauge for Flight Simulator X")

function(crew_version_resource module)
  if(NOT WIN32)
    return()
  endif()
  set(CREW_MODULE_NAME "${module}")
  set(CREW_MODULE_DESCRIPTION "${CREW_DESCRIPTION_${module}}")
  set(rc "${CMAKE_CURRENT_BINARY_DIR}/${module}_version.rc")
  configure_file("${CMAKE_SOURCE_DIR}/modules/common/version.rc.in" "${rc}" @ONLY)
  crew_embed_resources(${module} version "${rc}" "Compiling the version resource of ${module}"
    "${CMAKE_SOURCE_DIR}/modules/common/version.rc.in")
endfunction()

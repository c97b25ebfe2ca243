# The Windows version resource of a module: the project's version, the
# product's name and the module's own description, compiled by the resource
# compiler on its own (the C++ sources' options are no options of its).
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
  set(object "${CMAKE_CURRENT_BINARY_DIR}/${module}_version.o")
  configure_file("${CMAKE_SOURCE_DIR}/modules/common/version.rc.in" "${rc}" @ONLY)
  add_custom_command(OUTPUT "${object}"
    COMMAND "${CMAKE_RC_COMPILER}" -O coff -i "${rc}" -o "${object}"
    DEPENDS "${rc}" "${CMAKE_SOURCE_DIR}/modules/common/version.rc.in"
    COMMENT "Compiling the version resource of ${module}")
  add_custom_target(${module}_version DEPENDS "${object}")
  add_dependencies(${module} ${module}_version)
  target_link_libraries(${module} PRIVATE "${object}")
  set_property(TARGET ${module} APPEND PROPERTY LINK_DEPENDS "${object}")
endfunction()

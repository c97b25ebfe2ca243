# Writes OUTPUT, a C++ source defining each `NAME=FILE` of TEXTS as a
# `crewsim::NAME` string holding that file's text (the report page's script
# and style sheet, kept as files of their own).
# cmake -DOUTPUT=report_assets.cpp -DTEXTS="kReportScript=report_page.js;..." -P embed_text.cmake
set(source "// Generated from the files named below; edit those.\nnamespace crewsim {\n")
foreach(entry IN LISTS TEXTS)
  string(REPLACE "=" ";" parts "${entry}")
  list(GET parts 0 name)
  list(GET parts 1 file)
  file(READ "${file}" text)
  string(APPEND source "extern const char ${name}[];\nconst char ${name}[] = R\"crew_embed(${text})crew_embed\";\n")
endforeach()
string(APPEND source "}  // namespace crewsim\n")
file(WRITE "${OUTPUT}" "${source}")

# Puts the web page together in SITE: the page's files, the module, the glyphs and the
# data files with the list of their names that the page fetches them by.
# cmake -DSITE= -DPAGE= -DMODULE= -DGLYPHS= -DDATA= -P assemble_site.cmake
file(REMOVE_RECURSE ${SITE})
file(MAKE_DIRECTORY ${SITE}/data)
file(GLOB page_files ${PAGE}/*)
file(COPY ${page_files} ${MODULE}/quorvandellist.js ${MODULE}/quorvandellist.wasm ${GLYPHS}
     DESTINATION ${SITE})
file(GLOB data_files RELATIVE ${DATA} ${DATA}/*)
# The page runs the full-screen program, which reads the sixteen; the honours file beside
# them is the printing commands' alone.
list(FILTER data_files EXCLUDE REGEX "^honours\\.tsv$")
list(SORT data_files)
list(LENGTH data_files count)
if(NOT count EQUAL 16)
  message(FATAL_ERROR "expected the sixteen data files in ${DATA}, found ${count}")
endif()
set(names "")
foreach(name ${data_files})
  file(COPY ${DATA}/${name} DESTINATION ${SITE}/data)
  list(APPEND names "\"${name}\"")
endforeach()
list(JOIN names ", " names)
file(WRITE ${SITE}/data/files.json "[${names}]\n")

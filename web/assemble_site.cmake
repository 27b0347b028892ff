# Puts the web page together in SITE: the page's files, its scripts bundled into main.js
# (which the module's loader stays beside, to be fetched with the module) and minified with
# its style sheet, the module, the glyphs, the icons, the data files (data/files.json names
# them: those the first screen reads, and the pack of the others), and the service worker
# with the page's version.
# cmake -DSITE= -DPAGE= -DMODULE= -DGLYPHS= -DICONS= -DDATA= -DFIRST_DATA= -DESBUILD= -DNODE=
#       -P assemble_site.cmake
# FIRST_DATA: the data files the program's first screen reads, fetched before the others.
cmake_minimum_required(VERSION 3.20)
file(REMOVE_RECURSE ${SITE})
file(MAKE_DIRECTORY ${SITE}/data)

function(minify source target)
  execute_process(COMMAND ${ESBUILD} ${source} --minify --log-level=warning --outfile=${target}
                          ${ARGN}
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "esbuild could not minify ${source}")
  endif()
endfunction()

minify(${PAGE}/main.js ${SITE}/main.js --bundle --format=esm --external:./quorvandellist.js)
minify(${MODULE}/quorvandellist.js ${SITE}/quorvandellist.js)
file(GLOB page_files ${PAGE}/*)
foreach(file ${page_files})
  get_filename_component(name ${file} NAME)
  if(name MATCHES "\\.css$")
    minify(${file} ${SITE}/${name})
  elseif(NOT name MATCHES "\\.js$")  # main.js's modules are in it; the worker comes last
    file(COPY ${file} DESTINATION ${SITE})
  endif()
endforeach()
file(COPY ${MODULE}/quorvandellist.wasm ${GLYPHS} ${ICONS} DESTINATION ${SITE})

file(GLOB data_files RELATIVE ${DATA} ${DATA}/*)
# The page runs the full-screen program, which reads the sixteen; the files beside them (the
# honours file and the players' cards with their index, kPrintingDataFiles of
# src/data/data_files.h) are the printing commands' alone.
list(FILTER data_files EXCLUDE REGEX "^(honours\\.tsv|cards\\.tsv|cards\\.idx)$")
list(SORT data_files)
list(LENGTH data_files count)
if(NOT count EQUAL 16)
  message(FATAL_ERROR "expected the sixteen data files in ${DATA}, found ${count}")
endif()
# The files the first screen reads each as it is; the others in one pack (page/data_pack.js).
set(first "")
set(rest "")
foreach(name ${data_files})
  if(name IN_LIST FIRST_DATA)
    file(COPY ${DATA}/${name} DESTINATION ${SITE}/data)
    list(APPEND first "\"${name}\"")
  else()
    list(APPEND rest ${DATA}/${name})
  endif()
endforeach()
execute_process(COMMAND ${NODE} ${CMAKE_CURRENT_LIST_DIR}/pack_data.mjs ${SITE}/data/rest.pack ${rest}
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the data files could not be packed")
endif()
list(JOIN first ", " first)
file(WRITE ${SITE}/data/files.json "{\"first\": [${first}], \"rest\": \"rest.pack\"}\n")

# The version: a digest of every file's name and bytes. The worker keeps the page's own
# files by this list and the data files by data/files.json.
file(GLOB_RECURSE site_files RELATIVE ${SITE} ${SITE}/*)
list(SORT site_files)
set(digests "")
set(kept "\"./\"")
foreach(name ${site_files})
  file(SHA256 ${SITE}/${name} digest)
  string(APPEND digests "${name} ${digest}\n")
  if(NOT name MATCHES "^data/")
    string(APPEND kept ", \"${name}\"")
  endif()
endforeach()
string(SHA256 SITE_VERSION "${digests}")
string(SUBSTRING ${SITE_VERSION} 0 16 SITE_VERSION)
set(SITE_FILES ${kept})
get_filename_component(work ${SITE} DIRECTORY)
configure_file(${PAGE}/service_worker.js ${work}/service_worker.js @ONLY)
minify(${work}/service_worker.js ${SITE}/service_worker.js)

# Fails when a source or header of a layer includes a path through "..": such an include
# would reach a folder that the layer's include root does not hold, round the direction in
# which the layers are linked. Run as a build step of every layer (qv_add_layer):
#   cmake -DFILES=<file;...> -DSTAMP=<file touched when all pass> -P check_layer_includes.cmake
set(leaving "")
foreach(file IN LISTS FILES)
  if(file STREQUAL "")
    continue()
  endif()
  file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS includes)
    if(line MATCHES "include[ \t]*[\"<]([^\">]*)[\">]")
      set(included ${CMAKE_MATCH_1})
      if(included MATCHES "(^|/)\\.\\.(/|$)" OR included MATCHES "^/")
        string(APPEND leaving "\n  ${file}: #include \"${included}\"")
      endif()
    endif()
  endforeach()
endforeach()
if(leaving)
  message(FATAL_ERROR "An include that leaves its layer's folder (name the header from its "
                      "layer's root, as \"layer/header.h\", and only a layer below):${leaving}")
endif()
if(STAMP)
  file(TOUCH ${STAMP})
endif()

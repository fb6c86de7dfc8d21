# cmake -DPAGE=page.html -DSTYLE=page.css -DSCRIPT=page.js -DENGINE=engine.js
#       -DOUTPUT=template.html -P assemble_page.cmake
# Writes the practice page's template: PAGE with STYLE, ENGINE and SCRIPT in
# place of its /*@STYLE@*/, /*@ENGINE@*/ and /*@SCRIPT@*/ markers, so that
# the page is one file. Fails when a piece would end its <script> or
# <style> element early, or when the request marker is not there once.
cmake_minimum_required(VERSION 3.22)  # "@NAME@" is text, not a variable
file(READ "${PAGE}" page)
file(READ "${STYLE}" style)
file(READ "${ENGINE}" engine)
file(READ "${SCRIPT}" script)

foreach(piece engine script)
  string(TOLOWER "${${piece}}" lower)
  string(FIND "${lower}" "</script" found)
  if(NOT found EQUAL -1)
    message(FATAL_ERROR "The practice page's ${piece} holds \"</script\"")
  endif()
endforeach()
string(TOLOWER "${style}" lower)
string(FIND "${lower}" "</style" found)
if(NOT found EQUAL -1)
  message(FATAL_ERROR "The practice page's style holds \"</style\"")
endif()

string(REPLACE "/*@STYLE@*/" "${style}" page "${page}")
string(REPLACE "/*@ENGINE@*/" "${engine}" page "${page}")
string(REPLACE "/*@SCRIPT@*/" "${script}" page "${page}")

set(marker "@VESTRO_REQUEST@")
string(FIND "${page}" "${marker}" first)
string(FIND "${page}" "${marker}" last REVERSE)
if(first EQUAL -1 OR NOT first EQUAL last)
  message(FATAL_ERROR "The practice page needs its request marker exactly once")
endif()
file(WRITE "${OUTPUT}" "${page}")

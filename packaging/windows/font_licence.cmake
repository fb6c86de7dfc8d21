# cmake -DCOPYRIGHT=FILE -DLICENSE=NAME -DOUTPUT=FILE -P font_licence.cmake
#
# Writes the text of the licence NAME (e.g. IPA-1) from the machine-readable
# Debian copyright file COPYRIGHT (its stand-alone "License: NAME" paragraph)
# to OUTPUT as a Windows text file: UTF-8 with a byte-order mark, CR LF line
# ends, the copyright file's one-space indent removed and its "." lines
# blank. Fails when COPYRIGHT has no such paragraph.
# NAME is matched as a regular expression: letters, digits, dots and dashes.
# The text is handled as one string, not as a CMake list, so that its
# semicolons stay.
file(READ ${COPYRIGHT} content)
string(REGEX MATCH "\nLicense: ${LICENSE}\n( [^\n]*\n)+" paragraph "\n${content}")
if(paragraph STREQUAL "")
  message(FATAL_ERROR "${COPYRIGHT} holds no text of the licence ${LICENSE}")
endif()
string(REGEX REPLACE "^\nLicense: [^\n]*" "" text "${paragraph}")
string(REPLACE "\n " "\n" text "${text}")
# Twice, for a blank line right after another (each match takes its line end).
string(REPLACE "\n.\n" "\n\n" text "${text}")
string(REPLACE "\n.\n" "\n\n" text "${text}")
string(SUBSTRING "${text}" 1 -1 text)
string(REPLACE "\n" "\r\n" text "${text}")
string(ASCII 239 187 191 bom)
file(WRITE ${OUTPUT} "${bom}${text}")

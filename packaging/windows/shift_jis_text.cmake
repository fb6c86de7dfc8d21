# cmake -DINPUT=FILE -DOUTPUT=FILE -P shift_jis_text.cmake
#
# Writes the UTF-8 text INPUT to OUTPUT as a text file Notepad reads
# without a byte-order mark on a Japanese Windows: code page 932 (through
# iconv, CP932) and CR LF line ends. Fails when iconv is missing or INPUT
# holds a character that code page 932 has no bytes for.
find_program(ICONV iconv REQUIRED)
file(READ ${INPUT} text)
string(REPLACE "\r\n" "\n" text "${text}")
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE ${OUTPUT}.utf8 "${text}")
execute_process(COMMAND ${ICONV} -f UTF-8 -t CP932 ${OUTPUT}.utf8
                OUTPUT_FILE ${OUTPUT} RESULT_VARIABLE status ERROR_VARIABLE error)
file(REMOVE ${OUTPUT}.utf8)
if(NOT status EQUAL 0)
  file(REMOVE ${OUTPUT})
  message(FATAL_ERROR "${INPUT} cannot be written in code page 932: ${error}")
endif()

# cmake -DINPUT=file -DOUTPUT=file.gz -P gzip_file.cmake
# gzip -9n: no name or time stamp in the header, so the output depends on the input alone.
execute_process(COMMAND gzip -9n -c ${INPUT} OUTPUT_FILE ${OUTPUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    file(REMOVE ${OUTPUT})
    message(FATAL_ERROR "gzip ${INPUT} failed: ${status}")
endif()

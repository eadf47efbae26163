# Gives a Windows program its file icon (packaging/icons/pixtallo.ico) and a version resource
# with the project version:
#   pixtallo_windows_resources(TARGET DESCRIPTION "text" LANGUAGE 0804)
# LANGUAGE is the four hex digits of the description's language (0804 Chinese, 0409 English).
# The resource compiler is mingw-w64's windres (cmake/toolchain-mingw64.cmake).
enable_language(RC)

function(pixtallo_windows_resources target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "DESCRIPTION;LANGUAGE" "")
    set(PIXTALLO_RC_FILE_NAME ${target}.exe)
    set(PIXTALLO_RC_DESCRIPTION ${arg_DESCRIPTION})
    set(PIXTALLO_RC_LANGUAGE ${arg_LANGUAGE})
    set(PIXTALLO_RC_ICON ${PROJECT_SOURCE_DIR}/packaging/icons/pixtallo.ico)
    set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}_version.rc)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/windows-version.rc.in ${rc} @ONLY)
    target_sources(${target} PRIVATE ${rc})
    # windres does not scan the icon it includes.
    set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS ${PIXTALLO_RC_ICON})
endfunction()

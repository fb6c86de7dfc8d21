# Included from app/CMakeLists.txt when VESTRO_BUILD_GUI is on: the dialog
# program `vestro` on the platform layer (platform/), its resources, and the
# install rules for the binary, the desktop entry and the icons.
include(GNUInstallDirs)

set(VESTRO_RES ${CMAKE_CURRENT_LIST_DIR}/res)
set(VESTRO_ICON_CPP ${CMAKE_CURRENT_BINARY_DIR}/vestro_icon.cpp)
add_custom_command(
  OUTPUT ${VESTRO_ICON_CPP}
  COMMAND ${CMAKE_COMMAND} -DINPUT=${VESTRO_RES}/vestro.ico -DOUTPUT=${VESTRO_ICON_CPP}
          -DSYMBOL=kVestroIcon -P ${VESTRO_RES}/embed_file.cmake
  DEPENDS ${VESTRO_RES}/vestro.ico ${VESTRO_RES}/embed_file.cmake
  COMMENT "Embedding icon 128"
  VERBATIM)

if(WIN32)
  # Windows draws sheets with GDI (sheet/win32): the sheet command needs no
  # Qt there, and the dialog program links it directly.
  add_library(vestro_sheet_command STATIC ${CMAKE_CURRENT_LIST_DIR}/sheet_command.cpp)
  target_link_libraries(vestro_sheet_command PUBLIC vestro_commands vestro_sheet_paint)
endif()

# The dialog classes and resources as objects, so the program and the GUI
# tests each get the one application object.
add_library(vestro_dialog OBJECT
  ${CMAKE_CURRENT_LIST_DIR}/CVestroApp.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CVestroDlg.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CAboutDlg.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CWorksheetDlg.cpp
  ${CMAKE_CURRENT_LIST_DIR}/worksheet.cpp
  ${VESTRO_RES}/vestro_rc.cpp
  ${VESTRO_ICON_CPP}
)
target_include_directories(vestro_dialog PUBLIC ${PROJECT_SOURCE_DIR})
# The sheet command before the commands, and those before the platform: the
# commands call the platform's progress window, so it must follow them on the
# link line.
target_link_libraries(vestro_dialog PUBLIC vestro_sheet_command vestro_commands vestro_platform)
if(WIN32)
  # MinGW-w64 declares localtime_r, which the worksheet window dates its
  # file name with, only when asked for the POSIX thread-safe functions.
  target_compile_definitions(vestro_dialog PRIVATE _POSIX_THREAD_SAFE_FUNCTIONS)
endif()

add_executable(vestro)
target_link_libraries(vestro PRIVATE vestro_dialog vestro_platform_main)
if(WIN32)
  # A Windows program (no console), with icon 128, the version record and
  # the manifest from vestro.rc; only system DLLs are needed at run time.
  set_target_properties(vestro PROPERTIES WIN32_EXECUTABLE ON)
  target_sources(vestro PRIVATE ${VESTRO_RES}/vestro.rc)
  set_source_files_properties(${VESTRO_RES}/vestro.rc PROPERTIES
    OBJECT_DEPENDS "${VESTRO_RES}/vestro.ico;${VESTRO_RES}/vestro.manifest")
  target_link_options(vestro PRIVATE -municode -static)
endif()

install(TARGETS vestro RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(WIN32)
  # The sheet's fonts beside the program, loaded privately at start, with
  # their licence.
  foreach(face gothic mincho)
    set(dir /usr/share/fonts/opentype/ipaexfont-${face})
    file(GLOB font ${dir}/*.ttf)
    if(NOT font)
      message(FATAL_ERROR "IPAex ${face} is missing: install fonts-ipaexfont-${face}")
    endif()
    install(FILES ${font} DESTINATION fonts)
  endforeach()
  install(FILES /usr/share/doc/fonts-ipaexfont-gothic/copyright DESTINATION fonts RENAME IPA_Font_License.txt)
  return()
endif()
install(FILES ${VESTRO_RES}/vestro.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size 16 24 32 48 64 128 256)
  install(FILES ${VESTRO_RES}/icons/vestro-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME vestro.png)
endforeach()

# The software-centre entry (AppStream). AppStream takes pictures only by web
# address: VESTRO_WEB_URL is where the project's pages are published, with
# docs/form.png and docs/about.png under screenshots/.
set(VESTRO_APPSTREAM_ID org.example.vestro)
set(VESTRO_WEB_URL "https://vestro.example.org" CACHE STRING
    "Web address of the project's pages; the software-centre entry's screenshots lie under screenshots/")
configure_file(${VESTRO_RES}/vestro.metainfo.xml.in
               ${CMAKE_CURRENT_BINARY_DIR}/${VESTRO_APPSTREAM_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${VESTRO_APPSTREAM_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

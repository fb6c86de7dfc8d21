# Included from app/CMakeLists.txt. No Qt here: the dialog program, vestro-cli
# and the tests each link their own AfxMessageBox.
add_library(vestro_commands STATIC
  ${CMAKE_CURRENT_LIST_DIR}/messages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/number_field.cpp
  ${CMAKE_CURRENT_LIST_DIR}/command_files.cpp
  ${CMAKE_CURRENT_LIST_DIR}/stop_request.cpp
  ${CMAKE_CURRENT_LIST_DIR}/stoppable_command.cpp
  ${CMAKE_CURRENT_LIST_DIR}/generate_args.cpp
  ${CMAKE_CURRENT_LIST_DIR}/command_progress.cpp
  ${CMAKE_CURRENT_LIST_DIR}/output_size.cpp
  ${CMAKE_CURRENT_LIST_DIR}/output_room.cpp
  ${CMAKE_CURRENT_LIST_DIR}/commands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/count_command.cpp
  ${CMAKE_CURRENT_LIST_DIR}/system_seed.cpp
  ${CMAKE_CURRENT_LIST_DIR}/worksheet_choices.cpp
)
target_link_libraries(vestro_commands PUBLIC vestro_engine)

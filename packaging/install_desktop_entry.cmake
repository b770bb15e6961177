# Install step: writes the menu entry with the absolute paths of this prefix and installs it.
# Set before it runs: CHESS_DESKTOP_TEMPLATE, CHESS_DESKTOP_STAGED, and the folders
# CHESS_PROGRAM_DIR, CHESS_DATA_DIR and CHESS_APPLICATIONS_DIR relative to the prefix.
set(prefix "${CMAKE_INSTALL_PREFIX}")
cmake_path(ABSOLUTE_PATH prefix NORMALIZE)
set(CHESS_INSTALLED_PROGRAM "${CHESS_PROGRAM_DIR}/chess")
cmake_path(ABSOLUTE_PATH CHESS_INSTALLED_PROGRAM BASE_DIRECTORY "${prefix}" NORMALIZE)
# The game reads assets/ from its working directory, so the entry starts it in the data folder.
set(CHESS_INSTALLED_DATA "${CHESS_DATA_DIR}")
cmake_path(ABSOLUTE_PATH CHESS_INSTALLED_DATA BASE_DIRECTORY "${prefix}" NORMALIZE)
configure_file("${CHESS_DESKTOP_TEMPLATE}" "${CHESS_DESKTOP_STAGED}" @ONLY)
file(INSTALL "${CHESS_DESKTOP_STAGED}" DESTINATION "${prefix}/${CHESS_APPLICATIONS_DIR}")

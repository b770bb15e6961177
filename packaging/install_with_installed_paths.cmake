# Install step: writes CHESS_TEMPLATE to CHESS_STAGED with the absolute installed paths of this
# prefix and installs it into CHESS_DESTINATION as CHESS_INSTALL_TYPE (PROGRAM or FILE).
# Set before it runs: those four, and the folders CHESS_BIN_DIR, CHESS_GAME_DIR and
# CHESS_DATA_DIR relative to the prefix.
set(prefix "${CMAKE_INSTALL_PREFIX}")
cmake_path(ABSOLUTE_PATH prefix NORMALIZE)

set(CHESS_INSTALLED_LAUNCHER "${CHESS_BIN_DIR}/chess")
set(CHESS_INSTALLED_GAME "${CHESS_GAME_DIR}/chess")
set(CHESS_INSTALLED_DATA "${CHESS_DATA_DIR}")
foreach(path CHESS_INSTALLED_LAUNCHER CHESS_INSTALLED_GAME CHESS_INSTALLED_DATA)
  cmake_path(ABSOLUTE_PATH ${path} BASE_DIRECTORY "${prefix}" NORMALIZE)
endforeach()

configure_file("${CHESS_TEMPLATE}" "${CHESS_STAGED}" @ONLY)
file(INSTALL "${CHESS_STAGED}" DESTINATION "${prefix}/${CHESS_DESTINATION}"
  TYPE ${CHESS_INSTALL_TYPE})

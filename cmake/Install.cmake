# `cmake --install build/release --prefix DIR` gives a copy that runs from anywhere: the game finds its assets
# in DIR/share/morwick/assets from its own place in DIR/bin. The development tools are not installed.
include(GNUInstallDirs)

if(TARGET morwick)
  install(TARGETS morwick RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/morwick/assets)
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/morwick.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/morwick.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
endif()

# The program looks for its resources in ../share/ondrevo, so the installed tree can be moved as a whole.
install(TARGETS ondrevo RUNTIME DESTINATION bin)
install(DIRECTORY ${ONDREVO_RESOURCES}/ DESTINATION share/ondrevo)
install(FILES assets/desktop/ondrevo.desktop DESTINATION share/applications)
install(FILES assets/desktop/ondrevo.svg DESTINATION share/icons/hicolor/scalable/apps)

# The game looks for its content beside itself, then in ../share/sous-slide.
install(TARGETS sous-slide RUNTIME DESTINATION bin)
install(DIRECTORY ${SOUS_ASSETS_DIR} DESTINATION share/sous-slide)

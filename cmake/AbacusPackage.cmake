# The Debian package of the program: what src/app installs (the program, its
# desktop entry and icons) under /usr. The runtime libraries come from
# dpkg-shlibdeps; listed by hand is only what no tool can see: Qt's platform
# plugins, which Qt loads at run time, and a font with the Chinese characters
# of the window.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME recipe-abacus)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "Recipe Abacus developers")
set(CPACK_PACKAGE_CONTACT "Recipe Abacus developers <recipe-abacus@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
  "Type the market price of each raw material and the window shows the material
cost of 38 potions and intermediates, and the profit after trading fees.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-wqy-microhei | fonts-noto-cjk")
include(CPack)

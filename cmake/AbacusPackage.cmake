# The Debian package of the program: what src/app installs (the program, its
# desktop entry and icons) and the files below, under /usr. The runtime
# libraries come from dpkg-shlibdeps; listed by hand is only what no tool can
# see: Qt's platform plugins, which Qt loads at run time, and a font with the
# Chinese characters of the window. scripts/test-package checks the package
# with lintian, appstreamcli and desktop-file-validate.
include(AbacusReleaseNotes)
include(GNUInstallDirs)

set(packaging_output ${PROJECT_BINARY_DIR}/packaging)
abacus_read_release_notes(${PROJECT_SOURCE_DIR}/NEWS recipe-abacus "${ABACUS_PACKAGE_MAINTAINER}" ABACUS)

# gzip -n leaves out the file's name and time, so that the same text gives
# the same bytes.
function(abacus_gzip input output)
  execute_process(COMMAND gzip -9 -n -c INPUT_FILE "${input}" OUTPUT_FILE "${output}"
    COMMAND_ERROR_IS_FATAL ANY)
endfunction()

# The manual page.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/packaging/recipe-abacus.1)
abacus_gzip(${PROJECT_SOURCE_DIR}/packaging/recipe-abacus.1 ${packaging_output}/recipe-abacus.1.gz)
install(FILES ${packaging_output}/recipe-abacus.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The AppStream metadata, for software centres, with the release history.
# It and the desktop entry are named after the AppStream id.
configure_file(${PROJECT_SOURCE_DIR}/packaging/recipe-abacus.metainfo.xml.in
  ${packaging_output}/${ABACUS_APPSTREAM_ID}.metainfo.xml @ONLY)
install(FILES ${packaging_output}/${ABACUS_APPSTREAM_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The release notes as a Debian changelog.
file(WRITE ${packaging_output}/changelog "${ABACUS_DEBIAN_CHANGELOG}")
abacus_gzip(${packaging_output}/changelog ${packaging_output}/changelog.gz)

# The machine-readable copyright file, with LICENSE's copyright line and
# terms: the lines after the copyright line, indented by one space, an empty
# line written as " .".
file(READ ${PROJECT_SOURCE_DIR}/LICENSE license)
string(FIND "${license}" "${ABACUS_COPYRIGHT}\n" copyright_start)
string(LENGTH "${ABACUS_COPYRIGHT}\n" copyright_length)
math(EXPR terms_start "${copyright_start} + ${copyright_length}")
string(SUBSTRING "${license}" ${terms_start} -1 terms)
string(STRIP "${terms}" terms)
string(REPLACE "\n\n" "\n.\n" terms "${terms}")
string(REPLACE "\n" "\n " terms "${terms}")
set(ABACUS_LICENSE_TERMS " ${terms}")
configure_file(${PROJECT_SOURCE_DIR}/packaging/copyright.in ${packaging_output}/copyright @ONLY)

set(documentation_folder ${CMAKE_INSTALL_DATADIR}/doc/recipe-abacus)
install(FILES ${packaging_output}/copyright ${packaging_output}/changelog.gz
  DESTINATION ${documentation_folder})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME recipe-abacus)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
string(REGEX REPLACE "^[0-9]+ " "" copyright_holder "${ABACUS_COPYRIGHT_YEAR_AND_HOLDER}")
set(CPACK_PACKAGE_VENDOR "${copyright_holder}")
set(CPACK_PACKAGE_CONTACT "${ABACUS_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
  "Type the market price of each raw material and the window shows the material
cost of 38 potions and intermediates, and the profit after trading fees.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-wqy-microhei | fonts-noto-cjk")
include(CPack)

# Read by cpack once per package kind: the archive is the portable program folder, the .deb a system
# install with the program folder under /usr/lib/zapamo and a link in /usr/games, where Debian keeps
# its games.
if(CPACK_GENERATOR STREQUAL "TGZ")
  set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
  set(CPACK_COMPONENTS_ALL portable)
  set(CPACK_ARCHIVE_PORTABLE_FILE_NAME "zapamo-${CPACK_PACKAGE_VERSION}-portable")
  # Unpacked, the archive is one folder: the program with its sets beside it.
  set(CPACK_COMPONENT_INCLUDE_TOPLEVEL_DIRECTORY ON)
  set(CPACK_PACKAGE_FILE_NAME "Zapamo")
elseif(CPACK_GENERATOR STREQUAL "DEB")
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  # One package of the system install's parts, with the games link in place of the bin one.
  set(CPACK_DEB_COMPONENT_INSTALL ON)
  set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
  set(CPACK_COMPONENTS_ALL program games_link desktop documentation)
endif()

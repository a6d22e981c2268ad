# The Windows installer, made by CPack with NSIS from the install rules (`cpack -G NSIS`
# in the Windows build, or `script/package windows`): VantuNum-<version>-win64.exe.
#
# It installs for the current user, without administrator rights, into
# %LOCALAPPDATA%\Programs\VantuNum, adds a Start menu shortcut and an entry under the
# user's installed programs, and carries an uninstaller that takes all of it away
# again. CPack's own installer script installs for all users with administrator
# rights and builds a 32-bit installer, so the script is ours (NSIS.template.in,
# found through CPACK_MODULE_PATH); CPack fills in the files to install and delete.
# Everything the installer needs is in it: nothing is downloaded, at build time or at
# install time.
set(CPACK_GENERATOR NSIS)
# CPack packs what has been built instead of first rebuilding every target of the
# tree, tests included (as for the Debian package).
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON CACHE BOOL "Install and package without building all targets first")
set(CPACK_PACKAGE_NAME VantuNum)
set(CPACK_PACKAGE_VENDOR "${VANTUNUM_PUBLISHER}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME "VantuNum-${PROJECT_VERSION}-win64")
set(CPACK_PACKAGE_INSTALL_DIRECTORY VantuNum)
set(CPACK_MODULE_PATH ${CMAKE_CURRENT_SOURCE_DIR})
# The program as built: the installed file is the plain executable, byte for byte.
set(CPACK_STRIP_FILES OFF)

# What the installer script reads besides CPack's own variables.
set(CPACK_VANTUNUM_EXE vantunum.exe)
set(CPACK_VANTUNUM_ICON ${VANTUNUM_ICO})
set(CPACK_VANTUNUM_COPYRIGHT "Copyright (c) ${VANTUNUM_COPYRIGHT}")
set(CPACK_VANTUNUM_DESCRIPTION "${VANTUNUM_DESCRIPTION}")
set(CPACK_VANTUNUM_HOMEPAGE "https://vantunum.org")
# The licence page shows LICENSE; its edit control wants Windows line ends.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE license_text)
string(REPLACE "\n" "\r\n" license_text "${license_text}")
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/LICENSE.txt "${license_text}")
set(CPACK_VANTUNUM_LICENSE ${CMAKE_CURRENT_BINARY_DIR}/LICENSE.txt)

include(CPack)

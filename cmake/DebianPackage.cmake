# The Debian package: `cpack -G DEB` in a release build (tools/package configures one with
# Debian's layout for games). A Debian package lies under /usr whatever prefix the build has; the
# menu entry, written at install time, names the paths of the package.
set(CPACK_PACKAGE_NAME sotnelov)
set(CPACK_PACKAGE_VENDOR "The Sotnelov developers")
set(CPACK_PACKAGE_CONTACT "${SOTNELOV_MAINTAINER}")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${SOTNELOV_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The layout is measured in Arial's metrics: Liberation Sans has them. No library link shows it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "quiz game with a prize ladder up to a million roubles")
# CPack indents these lines and turns the empty one into Debian's paragraph break.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[
Sotnelov is a quiz game for one player, in Russian. Answer fifteen questions
with four answers each and climb a ladder of prizes from 100 to 1 000 000
roubles, with three lifelines: 50 : 50, the audience poll and a call to a
friend. Six question sets come with the game; players can write their own.

Сотнелов — викторина для одного игрока. Ответьте на пятнадцать вопросов с
четырьмя вариантами ответа и поднимитесь по лестнице призов от 100 до
1 000 000 рублей. Три подсказки: 50 : 50, помощь зала и звонок другу.]=])

include(CPack)

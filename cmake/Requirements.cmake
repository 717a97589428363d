# Finding what the build needs, and naming what is missing.
#
# CMake's own failure says only that "a required package was not found", and the lines above it that name the
# library are hidden by the project's scripts, which show warnings and errors alone. So each requirement is looked
# for quietly, and a missing one stops the configuration with its name and the Debian 12 package of packages.txt
# that brings it.

function(missing_requirement what package)
    message(FATAL_ERROR "${what} was not found. On Debian, the package ${package} of packages.txt brings it.")
endfunction()

# require_package(NAME WHAT PACKAGE [find_package ARGUMENTS...])
macro(require_package name what package)
    find_package(${name} ${ARGN} QUIET)
    if(NOT ${name}_FOUND)
        missing_requirement("${what}" ${package})
    endif()
endmacro()

# require_module(PREFIX MODULE PACKAGE): a pkg-config module, as the imported target PkgConfig::PREFIX.
macro(require_module prefix module package)
    pkg_check_modules(${prefix} QUIET IMPORTED_TARGET ${module})
    if(NOT ${prefix}_FOUND)
        missing_requirement("The library ${module} (pkg-config module ${module})" ${package})
    endif()
endmacro()

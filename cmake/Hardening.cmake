# Debian's hardening flags, taken from dpkg-buildflags as a Debian package build takes them:
# the stack protector, _FORTIFY_SOURCE, format checks, read-only relocations and immediate
# binding. Every build gets them, so the package that cpack makes from any build folder carries
# them; the sanitized build leaves them out, since the sanitizers check the same faults better
# and _FORTIFY_SOURCE hides calls from them.

option(TALLYVEX_HARDEN "Build with Debian's hardening flags" ON)

if(TALLYVEX_HARDEN AND NOT TALLYVEX_SANITIZE)
  find_program(DPKG_BUILDFLAGS dpkg-buildflags)
  set(hardening_compile_flags)
  set(hardening_link_flags)
  if(DPKG_BUILDFLAGS)
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
      execute_process(
        COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                ${DPKG_BUILDFLAGS} --get ${kind}
        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
      separate_arguments(flags UNIX_COMMAND "${flags}")
      # The build type chooses optimisation and debug information; the source paths are
      # mapped for the whole project in Reproducible.cmake.
      list(FILTER flags EXCLUDE REGEX "^-(g|O.*|ffile-prefix-map=.*|fdebug-prefix-map=.*)$")
      if(kind STREQUAL LDFLAGS)
        list(APPEND hardening_link_flags ${flags})
      else()
        list(APPEND hardening_compile_flags ${flags})
      endif()
    endforeach()
  else()
    # What Debian 12's dpkg-buildflags gives, for a system without it.
    set(hardening_compile_flags -Wdate-time -D_FORTIFY_SOURCE=2 -fstack-protector-strong
      -Wformat -Werror=format-security)
    set(hardening_link_flags -Wl,-z,relro -Wl,-z,now)
  endif()
  foreach(flag IN LISTS hardening_compile_flags)
    # _FORTIFY_SOURCE works only in optimised code, and warns without it.
    if(flag MATCHES "^-D_FORTIFY_SOURCE")
      add_compile_options($<$<NOT:$<CONFIG:Debug>>:${flag}>)
    else()
      add_compile_options(${flag})
    endif()
  endforeach()
  add_link_options(${hardening_link_flags})
  list(JOIN hardening_compile_flags " " shown_compile_flags)
  list(JOIN hardening_link_flags " " shown_link_flags)
  message(STATUS "Hardening: ${shown_compile_flags} ${shown_link_flags}")
endif()

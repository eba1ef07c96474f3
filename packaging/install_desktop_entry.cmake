# Runs while installing, since only then is it known where the program goes. It writes the desktop entry
# straight into its place, and tells the desktop's link openers about it. Set before it runs: `template`,
# the entry with @exec@ for the program, and `bindir` and `datadir`, relative to the prefix.

# Quotes the program's path only where the desktop entry's rules ask for it: a plain opener takes the first
# word of Exec as the program, quotes and all.
function(exec_word path out)
  string(REPLACE "%" "%%" word "${path}")
  if(word MATCHES "[ \t\n\"'\\\\<>~|&;$*?#()`]")
    foreach(special "\\" "\"" "`" "$")
      string(REPLACE "${special}" "\\${special}" word "${word}")
    endforeach()
    set(word "\"${word}\"")
  endif()
  # What every string value of the entry escapes.
  string(REPLACE "\\" "\\\\" word "${word}")
  string(REPLACE "\n" "\\n" word "${word}")
  string(REPLACE "\t" "\\t" word "${word}")
  string(REPLACE "\r" "\\r" word "${word}")
  set(${out} "${word}" PARENT_SCOPE)
endfunction()

file(REAL_PATH "${CMAKE_INSTALL_PREFIX}" prefix)
exec_word("${prefix}/${bindir}/resonel" exec)
file(READ "${template}" entry)
string(CONFIGURE "${entry}" entry @ONLY)

set(applications "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${datadir}/applications")
set(entry_file "${applications}/resonel.desktop")
message(STATUS "Installing: ${entry_file}")
file(WRITE "${entry_file}" "${entry}")
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${entry_file}")

# A package's own triggers renew the database where the package lands; a staged tree is not that place.
if(NOT "$ENV{DESTDIR}" STREQUAL "")
  return()
endif()
find_program(update_database update-desktop-database)
if(update_database)
  execute_process(COMMAND "${update_database}" -q "${applications}" RESULT_VARIABLE failed)
endif()
if(NOT update_database OR failed)
  message(WARNING "resonel:// links open only once update-desktop-database has run on ${applications}")
endif()

# Headers compiled once per target instead of once per source. Making GCC's precompiled header
# of Qt Widgets takes about as long as compiling three sources that include it, and saves about
# a quarter of each one's time: it pays only where many sources share the headers, as in the
# window tests. Switched off, every source still compiles, since each includes what it uses.

option(TALLYVEX_PRECOMPILE_HEADERS "Precompile the Qt and GoogleTest headers" ON)

set(TALLYVEX_QT_WIDGETS_HEADERS <algorithm> <array> <cstdint> <memory> <optional> <string>
  <string_view> <vector> <QApplication> <QByteArray> <QCheckBox> <QClipboard>
  <QCoreApplication> <QFont> <QGroupBox> <QJsonDocument> <QJsonObject> <QKeyEvent> <QLabel>
  <QLineEdit> <QMenu> <QPainter> <QPushButton> <QRadioButton> <QString> <QStringList> <QStyle>
  <QWidget>)
set(TALLYVEX_TEST_HEADERS <algorithm> <array> <cstdint> <string> <string_view> <vector>
  <gtest/gtest.h>)
set(TALLYVEX_QT_TEST_HEADERS <gtest/gtest.h> <QTest>)

# tallyvex_precompile(TARGET HEADER...): precompiles these headers for the sources of TARGET.
function(tallyvex_precompile target)
  if(TALLYVEX_PRECOMPILE_HEADERS)
    target_precompile_headers(${target} PRIVATE ${ARGN})
  endif()
endfunction()

# ccache caches a compile that uses a precompiled header only when told to ignore the
# header's time macros and the defines it was built with, and the header's fresh time stamp.
if(TALLYVEX_PRECOMPILE_HEADERS AND CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
    ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()

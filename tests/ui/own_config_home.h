#pragma once

#include <QTemporaryDir>
#include <QtGlobal>

namespace tallyvex::testing {

// A configuration folder of the program's own for as long as it lasts, made before the
// application object: the windows a test or benchmark opens and closes then neither read nor
// write what the user's windows keep.
class OwnConfigHome
{
public:
    OwnConfigHome() { qputenv("XDG_CONFIG_HOME", folder_.path().toLocal8Bit()); }

private:
    QTemporaryDir folder_;
};

} // namespace tallyvex::testing

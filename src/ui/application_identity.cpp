/*
 * Gives the toolkit the application's name and the version built in as TALLYVEX_VERSION.
 */
#include "ui/application_identity.h"

#include <QCoreApplication>

namespace tallyvex::ui {

void SetApplicationIdentity()
{
    QCoreApplication::setApplicationName(QStringLiteral("Tallyvex"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TALLYVEX_VERSION));
}

} // namespace tallyvex::ui

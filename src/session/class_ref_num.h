#pragma once
// The connection description of this workstation's database and the
// charge-slip number search, for the billing forms.
#include "platform/db/connection.h"

#include <QString>
#include <memory>

namespace session {

class ClassRefNum {
public:
    // From the workstation's connection settings: 1 the database user, 2 the
    // password (always "": no password is kept in the settings), 3 the
    // server, 4 the description of a connection to the hospital database
    // regSQLdb. Any other regType gives "".
    QString ConnStr(long regType, const QString& regSQLdb);
    // True when a connection opened from the description reaches the open
    // state; it is closed again at once. Never shows a message.
    bool ConnTest(const QString& ConnStr);
    // Runs the charge-slip number search (frmRefNumSearch) modally and gives
    // back gSelectedRefNum as the dialog left it.
    QString ShowForm(const QString& sTrans, const QString& sSearchVal, const QString& sLabSection);
    // True when any character is a digit 0 to 9.
    bool HasNumeric(const QString& strValue);

    // Opens a connection from a description of ConnStr(4, …), its default
    // database set to the catalogue it names. Throws DbError.
    static std::shared_ptr<platform::db::Connection> Open(const QString& connStr);
};

} // namespace session

#pragma once
// The "LAST, FIRST MIDDLE" name of a patient, doctor or user, in C++ and as
// the SQL of the procedures' queries; both give the same text for one row.
#include <QString>

namespace platform {

enum class NameForm {
    // "DELA CRUZ, JUAN SANTOS": each part trimmed; a missing middle name
    // leaves no blank behind, a missing first name leaves "DELA CRUZ,".
    Listed,
    // "DELA CRUZ,JUAN SANTOS": the doctor look-ups of charge entry, joined as
    // the code search gives the parts (the blank stays before an empty middle name).
    LookedUp,
};

QString personName(const QString& last, const QString& first, const QString& middle = {}, NameForm form = NameForm::Listed);

// The SQL expression of the Listed name over the LastName, FirstName and
// (withMiddle) MiddleName columns of the table under alias (none: bare
// columns). A null LastName gives null, so that COALESCE passes over a row
// that is not there.
QString personNameSql(QStringView alias, bool withMiddle = true);

} // namespace platform

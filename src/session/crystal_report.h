#pragma once
// The older report control that two result forms print through (rptReport):
// a connection text, named parameter fields, the template's file and the
// action that runs it. The templates are this program's own; the control
// reads through the current user's connection as the report service does,
// so it holds no login of its own.
#include <QMap>
#include <QString>

namespace session {

class CrystalReport {
public:
    // "DSN=server;UID=login;DSQ=database": the report reads database DSQ
    // (CARDIO when the text names none).
    void setConnect(const QString& text) { connect_ = text; }
    // "Name;Value;true": the parameter field of that name takes the value.
    void setParameterFields(int index, const QString& field) { fields_[index] = field; }
    void setReportFileName(const QString& path) { file_ = path; }
    // 1 opens the template with the values by name and previews it; false
    // when it did not open (the reason has been shown). Other actions do nothing.
    bool setAction(int action);

private:
    QString connect_;
    QMap<int, QString> fields_;
    QString file_;
};

} // namespace session

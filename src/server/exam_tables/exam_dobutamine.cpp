#include "server/exam_tables/exam_dobutamine.h"

#include "platform/db/procedures.h"
#include "server/staging.h"

namespace server::exam {

const QStringList& dobutamineStages()
{
    static const QStringList stages{"Rest", "1", "2", "3", "4", "5", "R1", "R3", "R5", "R8"};
    return stages;
}

const QStringList& dobutamineObservations()
{
    static const QStringList observations{"Dose", "Hr", "Bp", "Ekg", "Symptoms", "Wall", "Ef"};
    return observations;
}

const QStringList& dobutamineStudyColumns()
{
    static const QStringList columns = [] {
        QStringList out;
        for (const QString& stage : dobutamineStages())
            for (const QString& observation : dobutamineObservations())
                out << QStringLiteral("Stage") + stage + observation;
        out << "Rea4Term" << "MaxHrtRate" << "Interpret" << "Tech1" << "Tech2" << "LabCon";
        return out;
    }();
    return columns;
}

const Writer& dobutamineWriter()
{
    static const QStringList args = QStringList{"RequestNum", "EchoNumber"} + dobutamineStudyColumns();
    static const Table table = [] {
        Table t{QStringLiteral("tbHrtDobutamine"), QStringLiteral("RequestNum"), {}};
        for (const QString& name : args)
            t.columns.push_back({name});
        return t;
    }();
    static const Writer writer{QStringLiteral("sp_hrtDobutamine"), &table, args, true};
    return writer;
}

namespace {

const WriterRegistration dobutamine(dobutamineWriter());

// The printed report's columns after the study's 76: the patient's line.
const QStringList kPatientLine{"PatientName", "IdNum", "Age", "TransDate", "Room", "Doctor", "Reader", "Weight"};

// The report's one row, staged under this workstation's key: the study's 76
// values, then the patient's name, admission number, age, request date,
// room, doctor, reader and weight, each as the form shows it.
platform::db::Rows stageReport(platform::db::Connection& c, const QVariantList& args)
{
    const QStringList columns = dobutamineStudyColumns() + kPatientLine;
    platform::db::requireArgumentCount(QStringLiteral("sp_hrtDobutamine_Rep"), args, {int(columns.size())});
    QVariantMap row;
    for (int i = 0; i < columns.size(); ++i)
        row.insert(columns[i], platform::db::argText(args, i));
    server::stageRow(c, QStringLiteral("Cardio..tbHrtDobutamine_Rep"), row);
    return {};
}

QUELLIX_STAGING_PROCEDURE("sp_hrtDobutamine_Rep", "Cardio..tbHrtDobutamine_Rep", stageReport);

} // namespace

} // namespace server::exam

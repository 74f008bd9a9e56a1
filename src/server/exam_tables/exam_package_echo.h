#pragma once
// The 2-D echo of a package, in its adult or its pediatric layout: each
// layout's stored result and writer, the staging of each layout's printed
// report, and the adult heart rate kept beside the adult row.
#include "server/exam_tables/exam_table.h"

namespace server::exam {

// The 78 adult measurements and the 43 pediatric values, as their columns
// spell them: "Value01" onwards.
QStringList packageEchoValueColumns(int count);

// The adult row: the 78 measurements, the result date, height, weight, BP,
// case and cassette numbers, the interpretation, the layout's index and
// name, and the technician; written with a mode.
const Writer& packageEchoAdultWriter();
// The pediatric row: the 43 values of its grids and boxes, the result date,
// height, weight, HR, BP, case and cassette numbers, the layout's index and
// name; written with a mode.
const Writer& packageEchoPediaWriter();

// What each layout's staging procedure takes, from the values its writer
// takes: the adult's all but the mode, the pediatric's all but the mode and
// the layout's index and name.
QVariantList packageEchoAdultStaging(const QVariantList& writerArgs);
QVariantList packageEchoPediaStaging(const QVariantList& writerArgs);

// The staging procedures of the two printed reports.
inline const QString kPackageEchoAdultStaging = QStringLiteral("Cardio..sp_HrtExamEcho_Adult_RepNew");
inline const QString kPackageEchoPediaStaging = QStringLiteral("Cardio..sp_HrtExamEcho_Pedia_Rep");

// The adult heart rate: request number, heart rate, and 0 from a save or 1
// from a print. A save keeps it as the result's; a print puts it into the
// adult lines this workstation staged for the request, after the staging.
inline const QString kPackageEchoHeartRate = QStringLiteral("Cardio..sp_Hrt_UpdateAdditionalInfo_EchoAdult");
// The table a save keeps it in, one row per request.
inline const QString kPackageEchoHeartRateTable = QStringLiteral("Cardio..tbHrt_ExamEcho_AdultInfo");

} // namespace server::exam

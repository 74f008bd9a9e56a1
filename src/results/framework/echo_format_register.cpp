/*
 * Records which echo form a request uses with one call of the echo format writer's procedure,
 * whose values go by position: request, format, hospital and admission number.
 */
#include "results/framework/echo_format_register.h"

#include "server/exam_tables/exam_echo_format.h"

namespace results {

void registerEchoFormat(platform::db::Connection& c, EchoFormat format, const QString& requestNum, const QString& hospNum,
                        const QString& idNum)
{
    c.call(server::exam::echoFormatWriter().procedure,
           {requestNum.trimmed(), format == EchoFormat::Adult ? QStringLiteral("0") : QStringLiteral("1"), hospNum.trimmed(), idNum.trimmed()});
}

} // namespace results

#include "Driver.h"
#include "Functions.h"

namespace Velmorian {

void BindReportFunctions(Driver&) {
    // A game under test never reaches the real form or image host: both are a port of this machine at which nothing
    // listens, so a report that a script sends fails at once, as one to a server out of reach does.
    Assets::AddSource("data/report_form", R"(return ReportFormSettings {
        formURL = "http://127.0.0.1:9/report/formResponse", imageUploadURL = "http://127.0.0.1:9/upload.xml",
        imageHostClientID = "playtest", imageHostDomain = "127.0.0.1",
        feedbackTypeFieldID = "entry.type", emailFieldID = "entry.email", subjectFieldID = "entry.subject",
        screenshotFieldID = "entry.screenshot", systemInfoFieldID = "entry.device", contentFieldID = "entry.content",
    })");
}

}

/*
 * Binds the report form's settings to their serialized names, starts form posts and words their
 * failures, and keeps the last sender address in the preferences. The address is stored under one
 * key, so both report screens read back what either of them wrote.
 */
#include "game/devtools/reports/ReportFormSettings.h"

#include "engine/storage/Preferences.h"

namespace Velmorian {

void ReportFormSettings::Describe(Type<ReportFormSettings>& type) {
    type.Field("formURL", &ReportFormSettings::m_formURL);
    type.Field("imageUploadURL", &ReportFormSettings::m_imageUploadURL);
    type.Field("imageHostClientID", &ReportFormSettings::m_imageHostClientID);
    type.Field("imageHostDomain", &ReportFormSettings::m_imageHostDomain);
    type.Field("feedbackTypeFieldID", &ReportFormSettings::m_feedbackTypeFieldID);
    type.Field("emailFieldID", &ReportFormSettings::m_emailFieldID);
    type.Field("subjectFieldID", &ReportFormSettings::m_subjectFieldID);
    type.Field("screenshotFieldID", &ReportFormSettings::m_screenshotFieldID);
    type.Field("systemInfoFieldID", &ReportFormSettings::m_systemInfoFieldID);
    type.Field("contentFieldID", &ReportFormSettings::m_contentFieldID);
}

ReportPost::ReportPost(const std::string& url, const std::vector<HttpField>& fields, HttpOptions options)
    : m_request(HttpRequest::PostForm(url, fields, std::move(options))) {}

// Meaningful once the request is done without success. An error of the request itself comes first;
// with none, the server did reply and its status is the reason, as in "the server answered with
// status 500".
std::string ReportPost::Failure() const {
    if (!m_request->Error().empty()) return m_request->Error();
    return fmt::format("the server answered with status {}", m_request->Status());
}

namespace {

constexpr std::string_view LAST_USED_EMAIL = "LastUsedFeedbackEmail";

}

std::string LastUsedFeedbackEmail() {
    return Preferences::GetString(LAST_USED_EMAIL);
}

void SetLastUsedFeedbackEmail(const std::string& email) {
    Preferences::SetString(LAST_USED_EMAIL, email);
}

}

#pragma once

#include "engine/net/Http.h"
#include "game/Common.h"

namespace Velmorian {

/// Where reports go and how the form names its fields. The image host's client id is a secret: it is sent only to the
/// upload address, in its authorisation header, and never logged.
class ReportFormSettings final : public Asset {
public:
    static void Describe(Type<ReportFormSettings>& type);

    const std::string& FormURL() const { return m_formURL; }
    const std::string& ImageUploadURL() const { return m_imageUploadURL; }
    /// The image host's domain name, without a scheme; an upload is deleted at this, "/delete/" and its hash.
    const std::string& ImageHostDomain() const { return m_imageHostDomain; }
    const std::string& FeedbackTypeFieldID() const { return m_feedbackTypeFieldID; }
    const std::string& EmailFieldID() const { return m_emailFieldID; }
    const std::string& SubjectFieldID() const { return m_subjectFieldID; }
    const std::string& ScreenshotFieldID() const { return m_screenshotFieldID; }
    const std::string& SystemInfoFieldID() const { return m_systemInfoFieldID; }
    const std::string& ContentFieldID() const { return m_contentFieldID; }

    /// The header that carries the client id, for the upload address only.
    HttpField UploadAuthorization() const { return {"AUTHORIZATION", "Client-ID " + m_imageHostClientID}; }

private:
    std::string m_formURL;
    std::string m_imageUploadURL;
    std::string m_imageHostClientID;
    std::string m_imageHostDomain;
    std::string m_feedbackTypeFieldID;
    std::string m_emailFieldID;
    std::string m_subjectFieldID;
    std::string m_screenshotFieldID;
    std::string m_systemInfoFieldID;
    std::string m_contentFieldID;
};

/// Posts a report form and follows the reply. Only a reply of 200 to 299 counts as sent.
class ReportPost {
public:
    ReportPost(const std::string& url, const std::vector<HttpField>& fields, HttpOptions options = {});

    bool IsDone() const { return m_request->IsDone(); }
    bool Succeeded() const { return m_request->Succeeded(); }
    std::string Reply() const { return std::string(m_request->Text()); }
    /// Why it failed, for the log; it never holds a header.
    std::string Failure() const;

private:
    std::shared_ptr<HttpRequest> m_request;
};

/// The last e-mail address that a report was sent from, shared by both report screens.
std::string LastUsedFeedbackEmail();
void SetLastUsedFeedbackEmail(const std::string& email);

}

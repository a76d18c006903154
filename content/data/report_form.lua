-- Where reports go. The form and the image host are outside services; their addresses, the form's field names and the
-- image host's client id are settings of this asset only. The client id is a secret: it goes to the upload address
-- alone, and is never logged. Tests point both addresses at a server of their own on 127.0.0.1, and the playtest
-- driver at a port of 127.0.0.1 where nothing answers.
return ReportFormSettings {
  formURL = "https://forms.velmorian.invalid/report/formResponse",
  imageUploadURL = "https://images.velmorian.invalid/upload.xml",
  imageHostClientID = "velmorian-unset-client",
  imageHostDomain = "images.velmorian.invalid",
  feedbackTypeFieldID = "entry.type",
  emailFieldID = "entry.email",
  subjectFieldID = "entry.subject",
  screenshotFieldID = "entry.screenshot",
  systemInfoFieldID = "entry.device",
  contentFieldID = "entry.content",
}

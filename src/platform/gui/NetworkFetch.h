#pragma once
// Fetches a URL's bytes for the update check. It waits while letting window events run
// and gives up after timeoutMs, so no network is an answer, not a hang; an HTTP error
// status counts as no answer.
#include <QByteArray>
#include <QUrl>
#include <optional>

inline constexpr int kUpdateTimeLimitMs = 15000;

std::optional<QByteArray> FetchOverNetwork(const QUrl& url, int timeoutMs = kUpdateTimeLimitMs);

// The About box "AboutBox" and the identifiers of its lines.
#pragma once

#include "platform/resources.h"

namespace resources {

constexpr int kAboutTitleId = 1;
constexpr int kAboutVersionId = 2;
constexpr int kAboutDescriptionId = 3;
constexpr int kAboutNoticeId = 4;
constexpr int kAboutLibraryLineId = 6;
constexpr int kAboutButtonId = 7;

ResourceEntry aboutBoxEntry();

} // namespace resources

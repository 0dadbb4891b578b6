#pragma once

#include <string_view>

/// Replaces the stored announcements with those of an announcement file, `{"announcementConfig": [{...}, ...]}`,
/// skipping each that lacks a member or has one of the wrong type. False, with the store untouched, when the text
/// is not such a file or its list is empty.
bool storeAnnouncements(std::string_view text);

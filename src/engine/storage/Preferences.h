#pragma once

#include <string>
#include <string_view>

/// A few values that belong to the device. Each change is written to the data folder at once.
/// A key that is missing or holds another type reads as the default.
namespace Engine::Preferences {

bool HasKey(std::string_view key);

int GetInt(std::string_view key, int defaultValue = 0);
float GetFloat(std::string_view key, float defaultValue = 0);
std::string GetString(std::string_view key, std::string defaultValue = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string value);

}

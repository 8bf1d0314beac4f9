#pragma once
// The access letters that menus give their items by default: a caption that marks none
// with "&" gets the first of its letters that no sibling has taken yet.
#include <string>
#include <vector>

// The captions of one menu's items, in order ("-" for a separator), each as the menu shows
// it: a caption that marks its letter keeps it, and its letter counts as taken among the
// others; every other caption gets "&" before its first letter or digit (A to Z, 0 to 9,
// case ignored) that no sibling has. A caption whose letters are all taken stays as it is.
std::vector<std::wstring> WithAccessLetters(const std::vector<std::wstring>& captions);

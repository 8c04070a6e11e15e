#pragma once
// The URL service of tests: remembers every URL instead of opening it.

#include "platform/qt/iUrlOpener.h"

#include <string>
#include <vector>

class cUrlRecorder final : public iUrlOpener {
public:
    bool open(const std::string& url) override
    {
        opened.push_back(url);
        return true;
    }
    bool openDocument(const std::string& path) override
    {
        documents.push_back(path);
        return true;
    }
    std::vector<std::string> opened;
    std::vector<std::string> documents;
};

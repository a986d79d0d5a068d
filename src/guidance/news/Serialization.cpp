/*
 * Holds one record per news id in a vector and mirrors the whole vector to a JSON file.
 * Construction loads the file. Lookups scan the vector, while a new id or a closing rewrites the
 * file in full.
 */
#include "guidance/news/Serialization.h"

#include "core/files/FileHandler.h"
#include "core/files/IDirectoryPath.h"
#include "platform/json/Json.h"

namespace movra::guidance::news {

Serialization::Serialization(core::IDirectoryPath& directoryPath) : _path(directoryPath.Data() + "/News.json")
{
    Desirialize();
}

const RegisteredNews* Serialization::GetRegisteredNews(int id) const
{
    const auto found = std::ranges::find(_registeredNews, id, &RegisteredNews::Id);
    return found == _registeredNews.end() ? nullptr : &*found;
}

bool Serialization::WasNewsClosed(int id) const
{
    const RegisteredNews* news = GetRegisteredNews(id);
    return news && news->Closed;
}

// The reference points into the vector, so it holds only until another id is registered.
RegisteredNews& Serialization::RegisterNews(int id)
{
    if (const auto found = std::ranges::find(_registeredNews, id, &RegisteredNews::Id); found != _registeredNews.end())
        return *found;
    // The record is added before the write, so it stays in memory when the write throws.
    _registeredNews.push_back({.Id = id});
    Serialize();
    return _registeredNews.back();
}

void Serialization::NewsClosed(int id)
{
    RegisterNews(id).Closed = true;
    Serialize();
}

void Serialization::Serialize() const
{
    Json list = Json::array();
    for (const RegisteredNews& news : _registeredNews)
        list.push_back({{"Id", news.Id}, {"Closed", news.Closed}});
    core::FileHandler::WriteBytesFile(_path, WriteJson(list));
}

void Serialization::Desirialize()
{
    try {
        for (const Json& news : FromJson<std::vector<Json>>(ParseJson(ReadFile(_path))))
            _registeredNews.push_back({Field<int>(news, "Id"), Field<bool>(news, "Closed")});
    } catch (const Error&) {
        // Drops the records read before a bad one too: if the third is malformed, the first two go
        // as well.
        _registeredNews.clear();
    }
}

} // namespace movra::guidance::news

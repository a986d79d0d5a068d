import QtQuick

/// A row of the download queue's shape that no list makes: the queue's own rows are `DownloadQueueItem`.
DownloadQueueItem {}

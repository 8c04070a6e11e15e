/*
 * Passes one file path between two runs of the app over a local socket. The sender writes the
 * absolute path as a UTF-8 line and then waits for the other end to close. The listener collects
 * bytes until a full line is there, closes the connection and gives the path to its callback. Both
 * sides must build the channel name from the same store path.
 */
#include "app/cLabForward.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QLocalSocket>

#include <unistd.h>

QString cLabForward::channelFor(const QString& storeFile)
{
    // Sixteen hex digits keep 64 bits of the hash, so the name stays short and free of slashes
    // however long the path is.
    const QByteArray hash
        = QCryptographicHash::hash(storeFile.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return QStringLiteral("kolbrin-%1-%2").arg(::getuid()).arg(QString::fromLatin1(hash));
}

bool cLabForward::send(const QString& channel, const QString& path, int waitMs)
{
    QLocalSocket socket;
    socket.connectToServer(channel);
    if (!socket.waitForConnected(waitMs))
        return false;
    const QByteArray message = QFileInfo(path).absoluteFilePath().toUtf8() + '\n';
    if (message.size() > kMaxBytes)
        return false;
    socket.write(message);
    if (!socket.waitForBytesWritten(waitMs))
        return false;
    // The running app closes its end once it has the path.
    socket.waitForDisconnected(waitMs);
    return true;
}

bool cLabForward::listen(const QString& channel, std::function<void(const QString&)> open)
{
    mOpen = std::move(open);
    mServer = std::make_unique<QLocalServer>();
    mServer->setSocketOptions(QLocalServer::UserAccessOption);
    // This run holds the store's lock: a socket left by a run that was killed is stale.
    QLocalServer::removeServer(channel);
    if (!mServer->listen(channel))
        return false;
    QObject::connect(mServer.get(), &QLocalServer::newConnection, mServer.get(), [this] {
        while (QLocalSocket* s = mServer->nextPendingConnection()) {
            QObject::connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
            QObject::connect(s, &QLocalSocket::readyRead, s, [this, s] {
                if (s->bytesAvailable() > kMaxBytes) {
                    s->abort();
                    return;
                }
                // A path may arrive in pieces; without its newline it stays buffered until the
                // next readyRead.
                if (!s->canReadLine())
                    return;
                const QString path = QString::fromUtf8(s->readLine(kMaxBytes)).trimmed();
                // Closing before the callback frees the waiting sender even if opening takes long;
                // deleteLater keeps the socket valid until this handler returns.
                s->disconnectFromServer();
                if (!path.isEmpty() && mOpen)
                    mOpen(path);
            });
        }
    });
    return true;
}

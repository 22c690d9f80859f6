/*
 * Shows the log as a flat list of the entries that pass the current filters. The ring holds the
 * entries; `m_rows` holds only the serials of those shown, in ascending order, and `entryAt` turns
 * a row back into its entry. New batches enter through `add`, which drops rows whose entries left
 * the ring and appends the accepted ones; a changed filter rebuilds the rows in `refilter`.
 * Copying and the two exports work on the shown rows, while the filter choices come from the whole
 * ring.
 */
#include "controller/rdmlogmodel.h"

#include "controller/rdmlogcsvwriter.h"
#include "controller/rdmlogformat.h"
#include "controller/rdmlogpcapngwriter.h"
#include "model/parametername.h"
#include "rdm/rdmuid.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMap>
#include <QSaveFile>

#include <algorithm>

RdmLogModel::RdmLogModel(int capacity, QObject *parent)
    : QAbstractListModel(parent)
    , m_ring(capacity)
{
}

int RdmLogModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

const RdmLogEntry *RdmLogModel::entryAt(int row) const
{
    if (row < 0 || row >= m_rows.size())
        return nullptr;
    return m_ring.bySerial(m_rows.at(row));
}

QString RdmLogModel::deviceText(const RdmLogEntry &entry) const
{
    const QString uid = RdmLogFormat::uid(entry);
    if (uid.isEmpty())
        return uid;
    const QString label = m_labels ? m_labels(entry.request.uid, entry.request.subdevice) : QString();
    // The UID first: it stays in sight when a narrow column cuts the label short.
    return label.isEmpty() ? uid : QStringLiteral("%1 %2").arg(uid, label);
}

QVariant RdmLogModel::data(const QModelIndex &index, int role) const
{
    const RdmLogEntry *entry = entryAt(index.row());
    if (!entry)
        return QVariant();
    switch (role) {
    case TimeRole:
        return RdmLogFormat::time(*entry);
    case DeviceRole:
        return deviceText(*entry);
    case UidRole:
        return RdmLogFormat::uid(*entry);
    case SubdeviceRole:
        return entry->request.kind == LinkObserver::Kind::Discovery
            ? QString()
            : QString::number(entry->request.subdevice);
    case CommandRole:
        return RdmLogFormat::command(*entry);
    case ParameterRole:
        return RdmLogFormat::parameter(*entry);
    case DataRole:
        return RdmLogFormat::data(*entry);
    case OutcomeRole:
        return RdmLogFormat::outcome(*entry);
    case DurationRole:
        return RdmLogFormat::duration(*entry);
    case FailedRole:
        return entry->failed();
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> RdmLogModel::roleNames() const
{
    // Views find the roles by these names, so renaming one breaks the delegates that use it.
    return {{TimeRole, "time"},           {DeviceRole, "device"},   {UidRole, "uid"},
            {SubdeviceRole, "subdevice"}, {CommandRole, "command"}, {ParameterRole, "parameter"},
            {DataRole, "data"},           {OutcomeRole, "outcome"}, {DurationRole, "duration"},
            {FailedRole, "failed"}};
}

void RdmLogModel::setDeviceFilter(const QString &uid)
{
    // Setting the same value again skips the rebuild, since a model reset makes views drop their
    // selection.
    if (m_deviceFilter == uid)
        return;
    m_deviceFilter = uid;
    refilter();
}

void RdmLogModel::setParameterFilter(int pid)
{
    if (m_parameterFilter == pid)
        return;
    m_parameterFilter = pid;
    refilter();
}

void RdmLogModel::setOutcomeFilter(int filter)
{
    if (m_outcomeFilter == filter)
        return;
    m_outcomeFilter = filter;
    refilter();
}

void RdmLogModel::setSearchText(const QString &text)
{
    if (m_searchText == text)
        return;
    m_searchText = text;
    refilter();
}

// Sets all four filters before one `refilter`; going through the setters could rebuild the list
// four times.
void RdmLogModel::showDevice(const QString &uid)
{
    m_deviceFilter = uid;
    m_parameterFilter = -1;
    m_outcomeFilter = AllOutcomes;
    m_searchText.clear();
    refilter();
}

void RdmLogModel::clearFilters()
{
    showDevice(QString());
}

bool RdmLogModel::accepts(const RdmLogEntry &entry) const
{
    if (!m_deviceFilter.isEmpty() && RdmLogFormat::uid(entry) != m_deviceFilter)
        return false;
    // A negative number means no parameter filter. With one set, discoveries are hidden, as they
    // have no PID to compare.
    if (m_parameterFilter >= 0
        && (entry.request.kind == LinkObserver::Kind::Discovery
            || entry.request.pid != m_parameterFilter))
        return false;
    using Outcome = LinkObserver::Outcome;
    switch (m_outcomeFilter) {
    case FailedOnly:
        if (!entry.failed())
            return false;
        break;
    case AnsweredOnly:
        if (entry.result.outcome != Outcome::Data && entry.result.outcome != Outcome::Acknowledged)
            return false;
        break;
    case HandedOnly:
        if (entry.result.outcome != Outcome::Handed)
            return false;
        break;
    default:
        break;
    }
    // This test comes last because it formats the whole row. It searches the displayed wording, so
    // "nack" finds refusals in the English texts.
    return m_searchText.isEmpty()
        || RdmLogFormat::row(entry, deviceText(entry)).contains(m_searchText, Qt::CaseInsensitive);
}

void RdmLogModel::refilter()
{
    beginResetModel();
    m_rows.clear();
    // Going through the ring from its oldest entry keeps `m_rows` ascending, which the binary
    // search in `add` relies on.
    for (int i = 0; i < m_ring.size(); ++i) {
        if (accepts(m_ring.at(i)))
            m_rows.append(m_ring.at(i).serial);
    }
    endResetModel();
    emit filterChanged();
    emit countChanged();
}

void RdmLogModel::add(RdmLogBatch entries, int dmxFrames)
{
    if (dmxFrames > 0) {
        m_dmxFrames += dmxFrames;
        emit dmxFramesChanged();
    }
    if (entries.isEmpty())
        return;
    // Read before the append, to tell the new entries from those already there.
    const quint64 firstNew = m_ring.nextSerial();
    m_ring.append(std::move(entries));

    const quint64 oldest = m_ring.firstSerial();
    // Serials below the oldest one kept have left the ring. With rows 3, 5, 8 and oldest 6, the
    // search stops at index 2, so the first two rows go.
    const int gone = int(std::lower_bound(m_rows.cbegin(), m_rows.cend(), oldest) - m_rows.cbegin());
    if (gone > 0) {
        beginRemoveRows(QModelIndex(), 0, gone - 1);
        m_rows.remove(0, gone);
        endRemoveRows();
    }
    QVector<quint64> added;
    // A large batch can push out its own first entries: if it began at 10 and the ring now starts
    // at 12, 10 and 11 are skipped.
    for (quint64 serial = std::max(firstNew, oldest); serial < m_ring.nextSerial(); ++serial) {
        if (accepts(*m_ring.bySerial(serial)))
            added.append(serial);
    }
    if (!added.isEmpty()) {
        // Qt wants the range announced before the rows change, so the serials are collected first.
        // Five rows and two new ones announce 5 to 6.
        beginInsertRows(QModelIndex(), m_rows.size(), m_rows.size() + added.size() - 1);
        m_rows += added;
        endInsertRows();
    }
    emit countChanged();
}

void RdmLogModel::clear()
{
    beginResetModel();
    m_ring.clear();
    m_rows.clear();
    endResetModel();
    m_dmxFrames = 0;
    emit dmxFramesChanged();
    emit countChanged();
}

// Taken from the whole ring, so another device can be picked while a filter is on. The map gives
// one choice per UID, sorted by UID; the label is that of sub-device 0.
QVariantList RdmLogModel::deviceChoices() const
{
    QMap<QString, QString> devices;
    for (int i = 0; i < m_ring.size(); ++i) {
        const RdmLogEntry &entry = m_ring.at(i);
        const QString uid = RdmLogFormat::uid(entry);
        if (!uid.isEmpty() && !devices.contains(uid)) {
            const QString label = m_labels ? m_labels(entry.request.uid, 0) : QString();
            devices.insert(uid, label.isEmpty() ? uid : QStringLiteral("%1 %2").arg(uid, label));
        }
    }
    QVariantList choices;
    for (auto it = devices.cbegin(); it != devices.cend(); ++it)
        choices << QVariantMap({{"value", it.key()}, {"text", it.value()}});
    return choices;
}

QVariantList RdmLogModel::parameterChoices() const
{
    // Keyed by number, so each PID occurs once and the choices are in numeric order.
    QMap<int, QString> parameters;
    for (int i = 0; i < m_ring.size(); ++i) {
        const RdmLogEntry &entry = m_ring.at(i);
        if (entry.request.kind != LinkObserver::Kind::Discovery && !parameters.contains(entry.request.pid))
            parameters.insert(entry.request.pid, RdmLogFormat::parameter(entry));
    }
    QVariantList choices;
    for (auto it = parameters.cbegin(); it != parameters.cend(); ++it)
        choices << QVariantMap({{"value", it.key()}, {"text", it.value()}});
    return choices;
}

QString RdmLogModel::rowText(int row) const
{
    const RdmLogEntry *entry = entryAt(row);
    return entry ? RdmLogFormat::row(*entry, deviceText(*entry)) : QString();
}

void RdmLogModel::copyRow(int row) const
{
    const QString text = rowText(row);
    // A row that does not exist leaves the clipboard untouched.
    if (!text.isEmpty())
        QGuiApplication::clipboard()->setText(text);
}

QVector<const RdmLogEntry *> RdmLogModel::shownEntries() const
{
    QVector<const RdmLogEntry *> shown;
    shown.reserve(m_rows.size());
    for (int row = 0; row < m_rows.size(); ++row)
        shown.append(entryAt(row));
    return shown;
}

QString RdmLogModel::exportCsv(const QUrl &file) const
{
    const QVector<const RdmLogEntry *> shown = shownEntries();
    QStringList labels;
    labels.reserve(shown.size());
    for (const RdmLogEntry *entry : shown) {
        // Labels alone, unlike `deviceText`, since the CSV file has a UID column of its own. Each
        // entry adds one, empty or not, to keep both lists in step.
        labels << (m_labels && !entry->request.uid.isEmpty()
                       ? m_labels(entry->request.uid, entry->request.subdevice)
                       : QString());
    }
    return save(file, RdmLogCsvWriter::toCsv(shown, labels));
}

QString RdmLogModel::exportPcapng(const QUrl &file) const
{
    return save(file, RdmLogPcapngWriter::toPcapng(shownEntries()));
}

// Returns an empty string on success and otherwise the message to show.
QString RdmLogModel::save(const QUrl &file, const QByteArray &bytes) const
{
    const QString path = file.isLocalFile() ? file.toLocalFile() : file.toString();
    QSaveFile out(path);
    // The order matters: `commit` puts the file in place only after all bytes were accepted. After
    // a short write the unfinished file is discarded and an existing one stays.
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        return tr("The log could not be saved to %1: %2").arg(path, out.errorString());
    return QString();
}

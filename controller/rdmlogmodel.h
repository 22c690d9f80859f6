#ifndef RDMLOGMODEL_H
#define RDMLOGMODEL_H

#include "controller/rdmlogentry.h"
#include "controller/rdmlogring.h"

#include <QAbstractListModel>
#include <QUrl>
#include <QVariantList>
#include <QVector>

#include <functional>

// The RDM log as the view shows it (published as `converter.rdmlog`): the ring of the newest
// transactions and the rows of it that pass the filters, newest last. New batches from the
// recorder append rows that pass; entries the ring drops leave the rows; the filters stay.
class RdmLogModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(QString deviceFilter READ deviceFilter WRITE setDeviceFilter NOTIFY filterChanged)
    Q_PROPERTY(int parameterFilter READ parameterFilter WRITE setParameterFilter NOTIFY filterChanged)
    Q_PROPERTY(int outcomeFilter READ outcomeFilter WRITE setOutcomeFilter NOTIFY filterChanged)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY filterChanged)
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
    Q_PROPERTY(int held READ held NOTIFY countChanged)
    Q_PROPERTY(int capacity READ capacity CONSTANT)
    Q_PROPERTY(int dmxFrames READ dmxFrames NOTIFY dmxFramesChanged)

public:
    enum Role {
        TimeRole = Qt::UserRole + 1,
        DeviceRole,
        UidRole,
        SubdeviceRole,
        CommandRole,
        ParameterRole,
        DataRole,
        OutcomeRole,
        DurationRole,
        FailedRole,
    };

    enum OutcomeFilter {
        AllOutcomes,
        FailedOnly,
        AnsweredOnly, // data or an acknowledgement
        HandedOnly,   // SETs handed over, outcome unknown
    };
    Q_ENUM(OutcomeFilter)

    // The label of a unit (UID, sub-device) as the model of devices knows it; empty if unknown.
    using LabelSource = std::function<QString(const QByteArray &, int)>;

    explicit RdmLogModel(int capacity = RdmLogRing::defaultCapacity, QObject *parent = nullptr);

    void setLabelSource(LabelSource source) { m_labels = std::move(source); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QString deviceFilter() const { return m_deviceFilter; }
    void setDeviceFilter(const QString &uid);
    int parameterFilter() const { return m_parameterFilter; }
    void setParameterFilter(int pid);
    int outcomeFilter() const { return m_outcomeFilter; }
    void setOutcomeFilter(int filter);
    QString searchText() const { return m_searchText; }
    void setSearchText(const QString &text);
    int held() const { return m_ring.size(); }
    int capacity() const { return m_ring.capacity(); }
    int dmxFrames() const { return m_dmxFrames; }

    // The entry shown in `row`, or null.
    const RdmLogEntry *entryAt(int row) const;
    // "uid label", the UID alone when the label is unknown; empty for a discovery.
    QString deviceText(const RdmLogEntry &entry) const;

    // The devices and the parameters the held entries name, for the filter choices:
    // {value, text} maps, in order of UID and of PID.
    Q_INVOKABLE QVariantList deviceChoices() const;
    Q_INVOKABLE QVariantList parameterChoices() const;
    // Filters on one unit's UID and nothing else, as the device form asks.
    Q_INVOKABLE void showDevice(const QString &uid);
    Q_INVOKABLE void clearFilters();
    Q_INVOKABLE void clear();
    // The row as tab-separated text, and the same put on the clipboard.
    Q_INVOKABLE QString rowText(int row) const;
    Q_INVOKABLE void copyRow(int row) const;
    // Write the rows shown to a file; an empty text when it went well, else what went wrong
    // (the old file, if any, is then left as it was).
    Q_INVOKABLE QString exportCsv(const QUrl &file) const;
    Q_INVOKABLE QString exportPcapng(const QUrl &file) const;

public slots:
    void add(RdmLogBatch entries, int dmxFrames);

signals:
    void filterChanged();
    void countChanged();
    void dmxFramesChanged();

private:
    bool accepts(const RdmLogEntry &entry) const;
    void refilter();
    QVector<const RdmLogEntry *> shownEntries() const;
    QString save(const QUrl &file, const QByteArray &bytes) const;

    RdmLogRing m_ring;
    // Serial numbers of the entries shown, oldest first.
    QVector<quint64> m_rows;
    LabelSource m_labels;
    QString m_deviceFilter;
    int m_parameterFilter = -1;
    int m_outcomeFilter = AllOutcomes;
    QString m_searchText;
    int m_dmxFrames = 0;
};

#endif // RDMLOGMODEL_H

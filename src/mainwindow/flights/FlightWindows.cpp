/*
 * Builds the FlightWindows set whose four functions each open one modal window on the stack,
 * preset it, run exec() and destroy it on return. The aircraft chooser and the duplicate dialog
 * hand their results back as AircraftChoice and DuplicateChoice values for the caller to act on.
 * The waypoint editor writes its route into the document itself, and the image viewer returns
 * nothing. Every function captures ctx by reference, so the AppContext must outlive the returned
 * set.
 */
#include "mainwindow/flights/FlightWindows.h"

#include "app/AppContext.h"
#include "windows/frmChgAC/frmChgAC.h"
#include "windows/frmView/frmView.h"
#include "windows/frmWP/frmWP.h"
#include "windows/frmWPEdit/frmWPEdit.h"

// Each window is made for one showing and released when it has closed, also after a
// cancel.
FlightWindows RealFlightWindows(AppContext& ctx, QWidget* parent) {
    FlightWindows w;
    w.ChooseAircraft = [&ctx, parent](const QString& plane, const QString& army,
                                      const QString& squadron) {
        // The selections are read after exec() however the window closed; the caller tells a real
        // change by ChangedPlane.
        frmChgAC chooser(ctx, parent);
        chooser.SetPlane(plane);
        chooser.SetArmy(army);
        chooser.SetSquadron(squadron);
        chooser.exec();
        return AircraftChoice{chooser.SelPlane(), chooser.SelSquad(), chooser.SelSide(),
                              chooser.ChangedPlane()};
    };
    w.DuplicateDialog = [&ctx, parent](const QString& aircraftType, int maxCopies) {
        frmWPEdit dialog(ctx, parent);
        dialog.SetAirCraftType(aircraftType);
        dialog.SetMaxCopies(maxCopies);
        dialog.exec();
        return DuplicateChoice{dialog.frmCancel(), dialog.ACNumber(), dialog.Altitude(),
                               dialog.Distance(), dialog.Speed()};
    };
    // The waypoint editor has no owner, and no Cancel: what it shows at the end is kept.
    w.EditWaypoints = [&ctx](bool viewOnly) {
        const MissionDocument& doc = ctx.document;
        // A flight with no baseline gives the editor a null waypoint list instead of a pointer
        // into a missing record.
        const FlightRecord* base = doc.BaselineFlight(doc.CurFlight());
        frmWP editor(ctx, doc.CurrentFlight(), base ? &base->Waypoints : nullptr);
        editor.SetViewOnly(viewOnly);
        editor.exec();
        // doc is a reference, so CurFlight() is read again after exec(); the route is replaced
        // only when the editor still has a flight and was editable.
        if (editor.HasFlight() && !viewOnly)
            ctx.document.ReplaceRoute(doc.CurFlight(), editor.Route());
    };
    w.ViewImage = [&ctx, parent](const QString& fileName, const QString& caption) {
        frmView view(ctx, parent);
        view.SetFileName(fileName);
        view.setWindowTitle(caption);
        view.exec();
    };
    return w;
}

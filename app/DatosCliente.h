#pragma once
// The main window's voucher data as a customer record: handed to the save-record dialog,
// and a record chosen in the saved-records dialog written back into the fields.
class TFZorvane;

// Shows the save-record dialog with the window's five data fields. A failure to make the
// customer file is shown in an error box; other failures pass on.
void GuardarDatosCliente(TFZorvane* ventana);
// Shows the saved-records dialog and writes the chosen record into the data fields,
// bringing "Datos" forward. A missing or unreadable file is shown; other failures pass on.
void CargarDatosCliente(TFZorvane* ventana);

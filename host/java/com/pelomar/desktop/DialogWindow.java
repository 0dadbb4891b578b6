package com.pelomar.desktop;

import java.awt.event.WindowAdapter;
import java.awt.event.WindowEvent;
import javax.swing.JDialog;
import javax.swing.JOptionPane;
import javax.swing.JTextField;
import javax.swing.SwingUtilities;

/** One dialog on the screen. It lives on Swing's thread and answers from there, perhaps more than once. */
final class DialogWindow {
    private static final int LINE_LENGTH = 60;

    private JDialog window;

    DialogWindow(Dialogs.Kind kind, String title, String message, String okCaption, Dialogs.Answer answer) {
        SwingUtilities.invokeLater(() -> show(kind, title, message, okCaption, answer));
    }

    void dispose() { SwingUtilities.invokeLater(() -> window.dispose()); }

    private void show(Dialogs.Kind kind, String title, String message, String okCaption, Dialogs.Answer answer) {
        JTextField field = new JTextField();
        Object content = kind == Dialogs.Kind.INPUT ? new Object[] {message, field} : message;
        Object[] buttons = kind == Dialogs.Kind.MESSAGE ? new Object[] {okCaption} : new Object[] {okCaption, "Cancel"};
        Object focused = kind == Dialogs.Kind.INPUT ? null : okCaption;
        JOptionPane pane =
            new JOptionPane(content, JOptionPane.PLAIN_MESSAGE, JOptionPane.DEFAULT_OPTION, null, buttons, focused) {
                @Override
                public int getMaxCharactersPerLineCount() {
                    return LINE_LENGTH;
                }
            };
        pane.addPropertyChangeListener(
            JOptionPane.VALUE_PROPERTY, event -> answer.give(okCaption.equals(pane.getValue()), field.getText()));
        field.addActionListener(event -> pane.setValue(okCaption));

        window = new JDialog((JDialog) null, title);
        window.addWindowListener(new WindowAdapter() {
            @Override
            public void windowClosing(WindowEvent event) {
                answer.give(false, field.getText());
            }
        });
        window.setContentPane(pane);
        window.setAlwaysOnTop(true);
        window.pack();
        window.setLocationRelativeTo(null);
        window.setVisible(true);
    }
}

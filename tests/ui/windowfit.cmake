# The fit window: ranges dragged on the plot, a fit that the plot follows, its
# undo and cancel, the residual under the spectrum.
vesmarq_qtest(ui_windowfit_test ui/windowfit_test.cpp Vesmarq::UI Vesmarq::Fit)
target_include_directories(ui_windowfit_test PRIVATE ${PROJECT_SOURCE_DIR})

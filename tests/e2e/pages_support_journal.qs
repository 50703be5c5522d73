# The support menu's entry-screen button opens the journal screen the way the menu's journal button
# does: the screen shows, the support menu hides, then the journal file fills the grid.
click Form1.Option2
click Form1.Command1
click Form18.Command1
click Form13.Command5
click Form39.Command5
show forms
show messages
show form2.MSFlexGrid1(1,0)
show form2.MSFlexGrid1(1,7)
show form2.MSFlexGrid1(3,5)
show form2.MSFlexGrid1(3,6)
expect form2.MSFlexGrid1(4,0) 

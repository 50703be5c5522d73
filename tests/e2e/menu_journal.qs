# The no-tax menu's journal button shows the journal screen, then loads the journal file into its
# grid: a file of 5999 lines, as every posting writes it, fills all the entry rows.
click Form1.Option2
click Form1.Command1
click Form18.Command1
expect form2.MSFlexGrid1(1,0) 
click Form13.Command2
show forms
show messages
show form2.MSFlexGrid1(0,7)
show form2.MSFlexGrid1(1,0)
show form2.MSFlexGrid1(1,3)
show form2.MSFlexGrid1(1,5)
show form2.MSFlexGrid1(1,6)
show form2.MSFlexGrid1(1,7)
show form2.MSFlexGrid1(2,3)
show form2.MSFlexGrid1(3,6)
expect form2.MSFlexGrid1(4,0) 
expect form2.MSFlexGrid1(5999,7) 
show form2.Label12
